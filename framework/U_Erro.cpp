/*
 * Error window for an exception: Translate either shows the text the database makes of the message
 * or, when the message carries kCtbOnlineMarker, lists accounting inconsistencies in the
 * F_ProcessarContabilizacaoInconsistencia form. The raw message is kept in sMensagemTecnica so
 * that the popup menu can copy it beside the shown text. For inconsistencies the database records
 * them first, then the list form opens its query, and the form and the recorded rows are cleared
 * afterwards whether that succeeded or threw.
 */
#include "framework/U_Erro.h"

#include "framework/LibraryQueries.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(TComponent* owner) : TForm(owner) {
  SetName("F_Erro");
  SetCaption("Mensagem");
  SetBorderStyle(bsNone);
  SetColor(clWhite);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 479, 208);

  Image1 = MakeControl<TImage>(this, this, "Image1");
  Image1->SetAlign(alClient);
  Image1->SetStretch(true);
  Image2 = MakeControl<TImage>(this, this, "Image2");
  Image2->SetBounds(16, 16, 32, 32);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Copiarinformaestcnicas1 =
      MakeMenuItem(this, PopupMenu1->Items(), "Copiarinformaestcnicas1", "Copiar informações técnicas");
  Fechar1 = MakeMenuItem(this, PopupMenu1->Items(), "Fechar1", "Fechar", ShortCut(VK_RETURN));

  Memo1 = MakeControl<TMemo>(this, this, "Memo1");
  Memo1->SetBounds(64, 16, 400, 140);
  Memo1->SetReadOnly(true);
  Memo1->SetBorderStyle(bsNone);
  Memo1->Font().SetColor(clNavy);
  Memo1->SetPopupMenu(PopupMenu1);

  SpeedButton1 = MakeControl<TSpeedButton>(this, this, "SpeedButton1");
  SpeedButton1->SetBounds(390, 170, 75, 25);
  SpeedButton1->SetFlat(true);
  SpeedButton1->SetCaption("&OK");
  SpeedButton1->SetCursor(crHandPoint);
  SpeedButton1->Font().SetColor(clNavy);
  SpeedButton1->Font().SetStyle({fsBold});

  SpeedButton1->OnClick = Bind(this, &TF_Erro::SpeedButton1Click);
  Fechar1->OnClick = Bind(this, &TF_Erro::SpeedButton1Click);
  Copiarinformaestcnicas1->OnClick = Bind(this, &TF_Erro::Copiarinformaestcnicas1Click);
}

void TF_Erro::Translate(TObject* Sender, Exception& E) {
  const std::string& message = E.Message();
  // Any message without the marker takes the wording path.
  if (message.find(kCtbOnlineMarker) == std::string::npos) {
    ShowWording(message);
  } else {
    ListInconsistencies();
  }
}

void TF_Erro::ShowWording(const std::string& message) {
  // Kept before the lookup, so the copy item has the technical text next to the text shown.
  sMensagemTecnica = message;
  {
    auto q = NewLibraryQuery();
    // The database function turns the technical message into the text shown; the message is bound
    // as a parameter, not written into the statement.
    q->SQL() = {"select keldo.pkg_erro.mensagem_erro(:1) mensagem from dual"};
    q->ParamByName("1").SetAsString(message);
    q->Open();
    Memo1->SetText(q->FieldByName("mensagem").AsString());
  }
  // Closed by OK or by Fechar (Enter), both of which set mrOk.
  ShowModal();
}

void TF_Erro::ListInconsistencies() {
  {
    auto q = NewLibraryQuery();
    // The rows must be recorded before the form's query opens, since that query lists them.
    q->SQL().SetText(std::string("BEGIN") + "  KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");
    q->ExecSQL();
  }
  // Releases the list form, nulls its global and empties the inconsistency table, on both the
  // normal and the exception path, so the next call starts with no form and no rows.
  auto reset = [this] {
    if (F_ProcessarContabilizacaoInconsistencia) {
      F_ProcessarContabilizacaoInconsistencia->Release();
      F_ProcessarContabilizacaoInconsistencia = nullptr;
    }
    auto q = NewLibraryQuery();
    q->SQL().SetText(std::string("BEGIN") + "  KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
                     "  DELETE KELDO_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
    q->ExecSQL();
  };
  try {
    Application().CreateForm(F_ProcessarContabilizacaoInconsistencia);
    TQuery& inconsistencies = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    // Closing first makes the query read again even if the form opened it while being created.
    inconsistencies.Close();
    inconsistencies.Open();
    // With no rows the form is never shown, yet it is still released.
    if (!inconsistencies.IsEmpty()) F_ProcessarContabilizacaoInconsistencia->ShowModal();
  } catch (...) {
    reset();
    throw;
  }
  reset();
}

void TF_Erro::SpeedButton1Click(TObject* Sender) { SetModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(TObject* Sender) {
  const std::string crlf = "\r\n";
  Clipboard().SetAsText("****** Mensagem Exibida ******" + crlf + Memo1->Text() + crlf + crlf +
                        "****** Mensagem Técnica ******" + crlf + sMensagemTecnica + crlf);
}

}  // namespace keldo
