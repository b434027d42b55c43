// The session's language and its texts.
#include "platform/rtl/SessionTexts.h"

#include <cerrno>
#include <cstring>

namespace keldo {

namespace {

// Starts at 1, Portuguese, until SetSessionLanguage changes it. There is one value for the whole
// process, read by every SessionText call.
int g_language = 1;

}  // namespace

int SessionLanguage() { return g_language; }

void SetSessionLanguage(int language) { g_language = language; }

std::string SessionText(const char* portuguese, const char* spanish, const char* english) {
  return g_language == 2 ? spanish : g_language == 3 ? english : portuguese;
}

std::string SessionText(const char* portuguese, const char* spanish, const char* english,
                        std::initializer_list<std::string> values) {
  std::string text = SessionText(portuguese, spanish, english);
  // Searching resumes after each inserted value, so a "%s" inside a value is never replaced.
  // Values beyond the last "%s" are dropped, and a "%s" left when the values run out stays as
  // written. Example: "a %s b %s" with {"%s", "x"} finds "%s" at 2, replaces it and resumes at 4,
  // then finds 7 and gives "a %s b x".
  size_t at = 0;
  for (const std::string& value : values) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

std::string InvalidIntegerText(const std::string& text) {
  return SessionText("'%s' não é um valor inteiro válido", "'%s' no es un valor entero válido",
                     "'%s' is not a valid integer value", {text});
}

std::string CannotOpenFileText(const std::string& path) {
  return SessionText("Não é possível abrir o arquivo \"%s\"", "No se puede abrir el archivo \"%s\"",
                     "Cannot open file \"%s\"", {path});
}

std::string CannotCreateFileText(const std::string& path) {
  return SessionText("Não é possível criar o arquivo \"%s\"", "No se puede crear el archivo \"%s\"",
                     "Cannot create file \"%s\"", {path});
}

std::string CannotWriteFileText(const std::string& path) {
  return SessionText("Não é possível gravar o arquivo \"%s\"", "No se puede escribir el archivo \"%s\"",
                     "Cannot write file \"%s\"", {path});
}

std::string ReadOnlyDataSetText() {
  return SessionText("Não é possível modificar um conjunto de dados somente para leitura",
                     "No se puede modificar un conjunto de datos de sólo lectura",
                     "Cannot modify a read-only dataset");
}

std::string CannotFocusText() {
  return SessionText("Não é possível focar uma janela desativada ou invisível",
                     "No se puede enfocar una ventana desactivada o invisible",
                     "Cannot focus a disabled or invisible window");
}

// Only the errno values listed get a translated text; EACCES and EPERM share one.
std::string SystemErrorText(int error) {
  switch (error) {
    case ENOTDIR:
      return SessionText("Não é um diretório", "No es un directorio", "Not a directory");
    case ENOENT:
      return SessionText("Arquivo ou diretório inexistente", "No existe el archivo o el directorio",
                         "No such file or directory");
    case EACCES:
    case EPERM:
      return SessionText("Permissão negada", "Permiso denegado", "Permission denied");
    case EEXIST:
      return SessionText("O arquivo já existe", "El archivo ya existe", "File exists");
    case EISDIR:
      return SessionText("É um diretório", "Es un directorio", "Is a directory");
    case ENOSPC:
      return SessionText("Não há espaço disponível no dispositivo", "No queda espacio en el dispositivo",
                         "No space left on device");
    case EROFS:
      return SessionText("Sistema de arquivos somente para leitura", "Sistema de archivos de sólo lectura",
                         "Read-only file system");
    case ENAMETOOLONG:
      return SessionText("Nome de arquivo muito longo", "Nombre de archivo demasiado largo", "File name too long");
    default:
      // Any other errno falls back to the C library's message. It does not follow the session
      // language and may follow the process locale.
      return std::strerror(error);
  }
}

}  // namespace keldo
