#include "purchase_rules/SaveRules.h"

#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"

namespace keldo {

namespace {

TRuleRefusal Refused(std::string message, TRequestField field, TMsgDlgType kind = mtError) {
  return TRuleRefusal{std::move(message), field, kind};
}

}  // namespace

TRequestValues RequestValuesOf(TDataSet& row) {
  TRequestValues v;
  v.empresa = row.FieldByName("CODIGO_EMPRESA").Value();
  v.almoxarifado = row.FieldByName("CODIGO_ALMOXARIFADO").Value();
  v.material = row.FieldByName("CODIGO_MATERIAL").Value();
  v.data = row.FieldByName("DATA").Value();
  v.previsao_entrega = row.FieldByName("PREVISAO_ENTREGA").Value();
  v.quantidade = row.FieldByName("QUANTIDADE").Value();
  v.empenho = row.FieldByName("CODIGO_EMPENHO").Value();
  v.funcionario = row.FieldByName("CODIGO_FUNCIONARIO").Value();
  v.tipo = static_cast<int>(VariantOrZero(row.FieldByName("TIPO").Value()));
  return v;
}

TRuleRefusal StockOfRequestableMaterialRefusal(const TRequestValues& request) {
  TStringList sql = {" SELECT /*PRG# 2076*/ DISTINCT M.codigo_familia",
                     " FROM KELDO_MAT.ESTOQUE E, KELDO_MAT.V_ALMOXARIFADO A, KELDO_MAT.ENDERECO_ALMOXARIFADO EA,",
                     "      KELDO_MAT.GRUPO G, KELDO_MAT.GRUPO_USUARIO U, KELDO_MAT.MATERIAL M",
                     " WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
                     " AND E.CODIGO_ENDERECO = EA.CODIGO_ENDERECO(+)",
                     " AND E.CODIGO_MATERIAL = M.CODIGO_MATERIAL",
                     " AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA",
                     " AND G.CODIGO_GRUPO = M.CODIGO_GRUPO",
                     " AND U.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
                     " AND U.CODIGO_GRUPO = G.CODIGO_GRUPO",
                     " AND G.ATIVO = 1",
                     " AND U.USUARIO = TRIM(USER)",
                     " AND U.SOLICITA_COMPRA = 1",
                     " AND E.CODIGO_MATERIAL = :COD_MATERIAL"};
  if (request.tipo == 1) sql.Add(" AND nvl(M.APLICACAO_DIRETA,0) = 0");
  sql.Add(" AND E.CODIGO_ALMOXARIFADO = :codigo_almoxarifado");
  auto q = NewLibraryQuery(sql);
  q->ParamByName("COD_MATERIAL").SetValue(request.material);
  q->ParamByName("codigo_almoxarifado").SetValue(request.almoxarifado);
  q->Open();
  if (!q->IsEmpty()) return {};
  return Refused("Material não pertence ao almoxarifado informado, verifique!", TRequestField::Material, mtInformation);
}

TRuleRefusal CommitmentRequiredRefusal(const TRequestValues& request) {
  if (!request.budget_shown || !request.empenho.IsNull()) return {};
  return Refused(request.unified_chart ? "É necessário informar a Conta contábil!" : "É necessário informar o Empenho !",
                 TRequestField::Commitment);
}

TRuleRefusal RequesterRefusal(const TRequestValues& request) {
  if (!request.funcionario.IsNull()) return {};
  return Refused("Precisa digitar Solicitante !", TRequestField::Requester);
}

TRuleRefusal CompanyRefusal(const TRequestValues& request) {
  if (CompanyPermitted(request.empresa)) return {};
  return Refused(kCompanyNotPermitted, TRequestField::Company, mtWarning);
}

TRuleRefusal StockroomOfCompanyRefusal(const TRequestValues& request) {
  if (VariantOrZero(request.almoxarifado) <= 0 || VariantOrZero(request.empresa) <= 0) return {};
  if (CompanyStockroomName(request.empresa, request.almoxarifado, false)) return {};
  return Refused("O Almoxarifado deve pertencer a Empresa selecionada !", TRequestField::None);
}

TRuleRefusal MaterialTypeRefusal(const TRequestValues& request) {
  if (request.tipo != 1 || request.material.IsNull()) return {};
  auto q = NewLibraryQuery({"SELECT /*PRG# 2076*/ aplicacao_direta FROM KELDO_MAT.Material",
                            "WHERE codigo_material = :cod_material"});
  q->ParamByName("cod_material").SetValue(request.material);
  q->Open();
  if (q->IsEmpty() || VariantOrZero(q->FieldByName("aplicacao_direta").Value()) != 1) return {};
  return Refused(std::string("Material imcompatível com o tipo de solicitação\r") + "Para o tipo de soliticação:\r" +
                     "1) ESTOQUE: somente serão aceitos materiais de estoque\r" +
                     "2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta",
                 TRequestField::Material);
}

TRuleRefusal QuantityRefusal(const TRequestValues& request) {
  if (AsksForSomething(VariantOrZero(request.quantidade))) return {};
  return Refused("A quantidade deve ser maior ZERO !", TRequestField::Quantity);
}

TRuleRefusal RequestDateRefusal(const TRequestValues& request) {
  if (!request.data.IsNull()) return {};
  return Refused("É necessário informar a data de solicitação!", TRequestField::Date, mtWarning);
}

TRuleRefusal DeliveryRefusal(const TRequestValues& request) {
  if (request.data.IsNull() || (request.previsao_entrega.IsNull() && !request.delivery_required)) return {};
  const double request_day = DateOf(request.data.AsDateTime()).Days();
  if (!request.previsao_entrega.IsNull() && DateOf(request.previsao_entrega.AsDateTime()).Days() >= request_day) {
    return {};
  }
  // An empty box shows only its mask: the message says the date is missing.
  auto shown = [](const Variant& value, const std::string& text) {
    if (value.IsNull()) return std::string("não informada");
    return text.empty() ? DateToStr(value.AsDateTime()) : text;
  };
  return Refused("A data de solicitação (" + shown(request.data, request.data_text) +
                     ")\rnão pode ser maior do que a\rdata prevista para entrega (" +
                     shown(request.previsao_entrega, request.previsao_text) + ").",
                 TRequestField::Delivery, mtWarning);
}

TRuleRefusal StockRowRefusal(const TRequestValues& request) {
  if (StockroomKeepsMaterial(request.almoxarifado, request.material)) return {};
  return Refused("ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!",
                 TRequestField::Stockroom);
}

TRuleRefusal StockroomKeepsRefusal(const TRequestValues& request) {
  if (StockroomKeepsMaterial(request.almoxarifado, request.material)) return {};
  return Refused(kMaterialNotInStockroom, TRequestField::Stockroom);
}

}  // namespace keldo
