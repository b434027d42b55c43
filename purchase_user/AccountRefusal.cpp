/*
 * Picks one of three refusal texts from the reopened allowed-accounts query, tested in order: no
 * rows, then a first-row mensagem other than "1", then the text naming the material and group.
 */
#include "purchase_user/AccountRefusal.h"

#include "platform/db/DataSet.h"

namespace keldo {

std::string AccountRefusalMessage(TDataSet& allowed, const std::string& material, const std::string& group) {
  if (allowed.IsEmpty()) return "Código conta contábil informado não existe";
  // Only the current row's mensagem is read, so a query holding "1" rows gives the
  // material-and-group text.
  if (allowed.FieldByName("mensagem").AsString() != "1") return "Conta contábil inválida para esta empresa";
  return "Conta contábil inválida para o material informado (Material: " + material +
         ").\rSó serão permitidas o uso das contas contábeis configuradas na aba \"Consumo\" do cadastro do "
         "grupo deste material(Grupo: " +
         group + ").";
}

}  // namespace keldo
