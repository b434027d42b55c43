/*
 * Builds the fixtures the report tests share. A Listing lays out title, column-header, detail and
 * footer bands, and its AddColumn adds a header label and a bound detail text for each column,
 * turning the page to landscape when a column overflows. RequestRows makes request rows, AllTexts
 * gathers the texts of every page, and RunTool runs a child process and captures its output.
 * Temporary paths live in one per-run directory, created on demand and removed once after every
 * test has run.
 */
#include "platform/report/tests/ReportFixtures.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

// posix_spawnp gets this process's environment through it, so the child inherits it.
extern char** environ;

namespace keldo::test {

// The data set is set first because AddColumn copies rep.DataSet into each detail text, so later
// columns print from these rows.
Listing::Listing(ReportRows* rows) {
  rep.DataSet = rows;
  rep.ReportTitle = "Visualização";
  header = rep.AddBand(rbPageHeader, "QRBand2");
  header->Height = 66;
  title = header->Add<TQRLabel>("QRLabel1");
  title->Caption = "Listagem Materiais";
  title->Top = 40;
  title->Font.Size = 14;
  title->Alignment = TextAlign::Right;
  title->AlignToBand = true;

  columns = rep.AddBand(rbColumnHeader, "ColumnHeaderBand1");
  columns->Height = 20;
  columns->Color = report_color::Silver;
  detail = rep.AddBand(rbDetail, "DetailBand1");
  detail->Height = 17;

  footer = rep.AddBand(rbPageFooter, "QRBand4");
  footer->Height = 20;
  footer->Frame.DrawTop = true;
  auto* system = footer->Add<TQRLabel>("QRLabel4");
  system->Caption = " KELDO - Sistemas Corporativos";
  system->Top = 3;
  emission_label = footer->Add<TQRLabel>("QRLabel5");
  emission_label->Caption = "Emissão:";
  emission_label->Left = 420;
  emission_label->Top = 3;
  emission = footer->Add<TQRSysData>("QRSysData1");
  emission->Data = qrsDateTime;
  emission->Left = 470;
  emission->Top = 3;
  page_label = footer->Add<TQRLabel>("QRLabel6");
  page_label->Caption = "Página:";
  page_label->Left = 620;
  page_label->Top = 3;
  page = footer->Add<TQRSysData>("QRSysData2");
  page->Data = qrsPageNumber;
  page->Left = 670;
  page->Top = 3;
  page->Alignment = TextAlign::Right;
  page->AlignToBand = true;
}

bool Listing::AddColumn(const std::string& caption, const std::string& field, double width, bool right_aligned) {
  const TextAlign align = right_aligned ? TextAlign::Right : TextAlign::Left;
  auto* label = columns->AddPrintable<TQRLabel>("Label_" + field);
  label->AutoSize = false;
  label->Caption = caption;
  label->Width = width;
  label->Font.Bold = true;
  label->Alignment = align;
  label->Transparent = true;
  auto* text = detail->AddPrintable<TQRDBText>("Text_" + field);
  text->DataSet = rep.DataSet;
  text->DataField = field;
  text->AutoSize = false;
  text->Left = label->Left;
  text->Width = width;
  text->Alignment = align;
  // Only a portrait page is switched, so the four right-hand footer items shift right by 328 at
  // most once, however many columns overflow.
  if (text->Left + text->Width > detail->Width() && rep.Page.Orientation == poPortrait) {
    rep.Page.Orientation = poLandscape;
    for (TQRPrintable* p : std::initializer_list<TQRPrintable*>{emission_label, emission, page_label, page}) p->Left += 328;
  }
  // The width is checked again after any switch. A column that still overflows is freed with its
  // header label, and earlier columns stay.
  if (text->Left + text->Width > detail->Width()) {
    label->Free();
    text->Free();
    return false;
  }
  return true;
}

MemoryRows RequestRows(const std::vector<std::pair<std::string, double>>& requester_values) {
  MemoryRows rows("Q_Solicitacao", {{"SOLICITANTE", FieldKind::String},
                                    {"NUMERO_SOLICITACAO", FieldKind::Integer},
                                    {"MATERIAL", FieldKind::String},
                                    {"VALOR_UNITARIO", FieldKind::Float}});
  // Request numbers start at 1 and follow the order of requester_values.
  int number = 1;
  for (const auto& [who, value] : requester_values)
    rows.AddRow({who, number++, "Material " + std::to_string(number), value});
  return rows;
}

std::vector<std::string> AllTexts(const PreparedReport& report) {
  std::vector<std::string> texts;
  for (const auto& page : report.Pages)
    for (const auto& t : page.Texts()) texts.push_back(t);
  return texts;
}

std::string RunTool(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end. The read end is closed in the child,
  // so only the parent reads.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end before reading, or read never sees end-of-file after the
  // child exits.
  close(fds[1]);
  std::string out;
  // Output is drained before waitpid, so a child writing more than the pipe holds is never left
  // blocked with no reader.
  if (rc == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, n);
  }
  close(fds[0]);
  if (rc != 0) {
    ADD_FAILURE() << "cannot run " << args[0];
    return {};
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A non-zero exit or a signal only records a failure, and the captured output is still returned.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0] << " failed";
  return out;
}

namespace {

std::filesystem::path TempDir() {
  // The process id keeps concurrent runs from sharing or deleting each other's files.
  return std::filesystem::temp_directory_path() / ("keldo-report-tests-" + std::to_string(getpid()));
}

// Removes the run's files at the end, unless KELDO_KEEP_TEST_FILES is set
// (to look at the PDFs and images).
class TempFiles : public ::testing::Environment {
 public:
  // This runs once after all tests. The error_code overload keeps a failed removal from throwing.
  void TearDown() override {
    if (std::getenv("KELDO_KEEP_TEST_FILES")) return;
    std::error_code ec;
    std::filesystem::remove_all(TempDir(), ec);
  }
};

// Registering during static initialization installs the environment before any test runs, and
// googletest then owns it.
const auto* const kTempFiles = ::testing::AddGlobalTestEnvironment(new TempFiles);

}  // namespace

std::string TempPath(const std::string& name) {
  const auto dir = TempDir();
  // create_directories does nothing when the directory exists, so every call may safely ask for
  // it.
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace keldo::test
