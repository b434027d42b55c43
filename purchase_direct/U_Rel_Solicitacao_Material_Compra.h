// TF_Rel_Solicitacao_Material_Compra: "Solicitação de Materiais de Compra".
// The user picks a period, optional requester, material, family, group,
// warehouse and company and a kind of listing, and previews or prints the
// material purchase report over the stored purchase requests. Both report
// buttons run B_VisualizaClick; the clicked button decides preview or print.
#pragma once

#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEdit.h"
#include "purchase_direct/C_Print_Form.h"
#include "purchase_direct/NumEdit.h"

namespace keldo {

class TF_Rel_Solicitacao_Material_Compra : public TF_Print_Form {
  KELDO_CLASS(TF_Rel_Solicitacao_Material_Compra, TF_Print_Form)
  explicit TF_Rel_Solicitacao_Material_Compra(TComponent* owner);

  TLabel* Label1;  // "Período"
  TcxDateEdit* DateEdit1;
  TLabel* Label2;  // "a"
  TcxDateEdit* DateEdit2;
  TLabel* Label3;  // "Solicitante"
  TNumEdit* Edit1;
  TSpeedButton* b_solicitante;
  TLabel* Label5;
  TLabel* Label4;  // "Material"
  TNumEdit* Edit2;
  TSpeedButton* b_material;
  TLabel* Label6;
  TLabel* Label11;  // "Família"
  TNumEdit* Edit5;
  TSpeedButton* b_familia;
  TLabel* Label13;
  TLabel* Label12;  // "Grupo"
  TNumEdit* Edit6;
  TSpeedButton* b_grupo;
  TLabel* Label14;
  TLabel* Label9;  // "Almoxarifado"
  TNumEdit* Edit4;
  TSpeedButton* b_almoxarifado;
  TLabel* Label10;
  TLabel* Label7;  // "Empresa"
  TNumEdit* Edit3;
  TSpeedButton* b_empresa;
  TLabel* Label8;
  TRadioGroup* RadioGroup1;
  TRadioGroup* RadioGroup2;
  TRadioGroup* RadioGroup3;

  TQuery Q_Solicitacao;
  TQuery Q_Atendidas;
  TQuery Q_Nao_Atendidas;
  TQuery Q_Virtual;

  void B_VisualizaClick(TObject* Sender) override;
  void FormActivate(TObject* Sender);
  void RadioGroup1Click(TObject* Sender);
  void b_solicitanteClick(TObject* Sender);
  void b_materialClick(TObject* Sender);
  void b_familiaClick(TObject* Sender);
  void b_grupoClick(TObject* Sender);
  void b_almoxarifadoClick(TObject* Sender);
  void b_empresaClick(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void Edit3Exit(TObject* Sender);
  void Edit4Exit(TObject* Sender);
  void Edit5Exit(TObject* Sender);
  void Edit6Exit(TObject* Sender);
  void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit6KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit5Change(TObject* Sender);

 private:
  // The word search of TF_PesquisaGlobal over a name column (result: the code).
  void SearchWord(TNumEdit* field, const std::string& select, const std::string& table);
  // TF_PesquisaGlobal2 over a code and name list (result: the code).
  void SearchList(TNumEdit* field, const std::string& sql);
  // An emptied field means all; otherwise the code must name a row.
  void CheckCode(TNumEdit* field, TLabel* label, const std::string& table, const std::string& column,
                 const std::string& key, const std::string& refusal);
  void RefreshGroupName();
};

extern TF_Rel_Solicitacao_Material_Compra* F_Rel_Solicitacao_Material_Compra;

}  // namespace keldo
