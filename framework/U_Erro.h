// The error dialog: the application's exception handler from DBSync on.
// It shows the wording that the database keeps for a technical message
// (KELDO.PKG_ERRO.MENSAGEM_ERRO) and keeps the technical text for copying.
// A message that contains "CTB_ONLINE" is the online accounting's: instead
// of the dialog, the inconsistencies it left are recorded, listed when there
// are any, and then cleared.
#pragma once

#include <string>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

inline constexpr const char* kCtbOnlineMarker = "CTB_ONLINE";

class TF_Erro : public TForm {
  KELDO_CLASS(TF_Erro, TForm)
  explicit TF_Erro(TComponent* owner);

  TImage* Image1;
  TImage* Image2;
  TMemo* Memo1;
  TSpeedButton* SpeedButton1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Copiarinformaestcnicas1;
  TMenuItem* Fechar1;

  // The application's exception handler.
  void Translate(TObject* Sender, Exception& E);
  void SpeedButton1Click(TObject* Sender);
  // Both texts to the clipboard: the wording shown and the technical one.
  void Copiarinformaestcnicas1Click(TObject* Sender);

  const std::string& TechnicalMessage() const { return sMensagemTecnica; }

 private:
  void ShowWording(const std::string& message);
  void ListInconsistencies();
  std::string sMensagemTecnica;
};

extern TF_Erro* F_Erro;

}  // namespace keldo
