// Type information, stored tests and destructors of the contracts of
// the root and CTe namespaces. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_Dominio.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewCliente2() { return new Cliente2; }
::keldo::TRemotable* NewCliente() { return new Cliente; }
// Wire-order property rows for Cliente2. The position of a row here is the index that
// Cliente2::IsStored maps to a specified flag, and the row count of 46 is written again by hand in
// info::Cliente2. A row that is added, removed or moved must therefore be matched in the IsStored
// switch and in that count. Example: position 7 is the Codigo row, and IsStored(7) answers
// FCodigo_Specified.
const ::keldo::PropertyInfo kCliente2Properties[] = {
    {"Area", &::keldo::builtin::kString, 5},
    {"Bairro", &::keldo::builtin::kString, 5},
    {"CEP", &::keldo::builtin::kString, 5},
    {"CPFCNPJ", &::keldo::builtin::kString, 5},
    {"Cidade", &::keldo::builtin::kString, 5},
    {"Cidades", &info::ArrayOfanyType, 5},
    {"ClassificacaoPessoaCor", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kDouble, 1},
    {"CodigoAtividade", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"CodigoPais", &::keldo::builtin::kInt, 1},
    {"Complemento", &::keldo::builtin::kString, 5},
    {"DataCadastro", &::keldo::builtin::kString, 5},
    {"DescricaoAtividade", &::keldo::builtin::kString, 5},
    {"DescricaoPais", &::keldo::builtin::kString, 5},
    {"Emails", &::keldo::builtin::kString, 5},
    {"EmailsContador", &::keldo::builtin::kString, 5},
    {"EmailsContato", &::keldo::builtin::kString, 5},
    {"EmailsTransportador", &::keldo::builtin::kString, 5},
    {"Endereco", &::keldo::builtin::kString, 5},
    {"Exportacao", &::keldo::builtin::kBoolean, 1},
    {"IM", &::keldo::builtin::kString, 5},
    {"InscricaoSuframa", &::keldo::builtin::kString, 5},
    {"Latitude", &::keldo::builtin::kDouble, 1},
    {"Localidade", &::keldo::builtin::kInt, 1},
    {"Longitude", &::keldo::builtin::kDouble, 1},
    {"Nome", &::keldo::builtin::kString, 5},
    {"NomeFantasia", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"NumeroDocumentoExportacao", &::keldo::builtin::kString, 5},
    {"PontoTransbordo", &::keldo::builtin::kBoolean, 1},
    {"RGIE", &::keldo::builtin::kString, 5},
    {"Raio", &::keldo::builtin::kInt, 1},
    {"RazaoSocial", &::keldo::builtin::kString, 5},
    {"SalvarEndereco", &::keldo::builtin::kBoolean, 1},
    {"SiglaPais", &::keldo::builtin::kString, 5},
    {"StatusEmails", &::keldo::builtin::kBoolean, 1},
    {"StatusEmailsContador", &::keldo::builtin::kBoolean, 1},
    {"StatusEmailsContato", &::keldo::builtin::kBoolean, 1},
    {"StatusEmailsTransportador", &::keldo::builtin::kBoolean, 1},
    {"Subareas", &info::ArrayOfSubareaCliente, 5},
    {"Telefone1", &::keldo::builtin::kString, 5},
    {"Telefone2", &::keldo::builtin::kString, 5},
    {"Tipo", &::keldo::builtin::kString, 5},
    {"TipoArea", &info::TipoArea, 1},
    {"UF", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewEmpresa4() { return new Empresa4; }
::keldo::TRemotable* NewEmpresa2() { return new Empresa2; }
// Rows for Empresa4: 37 entries that line up with IsStored cases 0 to 36 and with the count given
// to info::Empresa4. Example: the last row, TipoInclusaoPedagioBaseCalculoICMS, is index 36.
const ::keldo::PropertyInfo kEmpresa4Properties[] = {
    {"ANTT", &::keldo::builtin::kString, 5},
    {"Bairro", &::keldo::builtin::kString, 5},
    {"CEP", &::keldo::builtin::kString, 5},
    {"CNAE", &::keldo::builtin::kString, 5},
    {"CNPJ", &::keldo::builtin::kString, 5},
    {"CodigoIBGECidade", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Complemento", &::keldo::builtin::kString, 5},
    {"Contato", &::keldo::builtin::kString, 5},
    {"DataEmissaoANTT", &::keldo::builtin::kString, 5},
    {"DataFinalCertificado", &::keldo::builtin::kString, 5},
    {"DataInicialCertificado", &::keldo::builtin::kString, 5},
    {"DataValidadeANTT", &::keldo::builtin::kString, 5},
    {"Email", &::keldo::builtin::kString, 5},
    {"EmailAdministrativo", &::keldo::builtin::kString, 5},
    {"EmailContador", &::keldo::builtin::kString, 5},
    {"Endereco", &::keldo::builtin::kString, 5},
    {"Fax", &::keldo::builtin::kString, 5},
    {"InscricaoEstadual", &::keldo::builtin::kString, 5},
    {"Inscricao_ST", &::keldo::builtin::kString, 5},
    {"NomeContador", &::keldo::builtin::kString, 5},
    {"NomeFantasia", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"OptanteSimplesNacional", &::keldo::builtin::kBoolean, 5},
    {"RazaoSocial", &::keldo::builtin::kString, 5},
    {"Responsavel", &::keldo::builtin::kString, 5},
    {"SenhaCertificado", &::keldo::builtin::kString, 5},
    {"SerieCertificado", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::builtin::kString, 5},
    {"StatusEmail", &::keldo::builtin::kBoolean, 1},
    {"StatusEmailAdministrativo", &::keldo::builtin::kBoolean, 1},
    {"StatusEmailContador", &::keldo::builtin::kBoolean, 1},
    {"Suframa", &::keldo::builtin::kString, 5},
    {"Telefone", &::keldo::builtin::kString, 5},
    {"TelefoneContador", &::keldo::builtin::kString, 5},
    {"TelefoneContato", &::keldo::builtin::kString, 5},
    {"TipoInclusaoPedagioBaseCalculoICMS", &info::TipoInclusaoPedagioBaseCalculoICMS, 1},
};
::keldo::TRemotable* NewFilial3() { return new Filial3; }
::keldo::TRemotable* NewFilial() { return new Filial; }
// Four rows for Filial3; Codigo is an int row here, unlike the double Codigo row of Cliente2.
const ::keldo::PropertyInfo kFilial3Properties[] = {
    {"CNPJ", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"NomeFantasia", &::keldo::builtin::kString, 5},
    {"RazaoSocial", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewLocalidade2() { return new Localidade2; }
::keldo::TRemotable* NewLocalidade() { return new Localidade; }
// Nine rows for Localidade2. The Pais and Regiao rows point at the Pais2 and Regiao2 type classes,
// which match the pointer members that ~Localidade2 frees.
const ::keldo::PropertyInfo kLocalidade2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"IBGE", &::keldo::builtin::kInt, 1},
    {"Pais", &info::Pais2, 5},
    {"Regiao", &info::Regiao2, 5},
    {"SiglaUF", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewMotorista5() { return new Motorista5; }
::keldo::TRemotable* NewMotorista2() { return new Motorista2; }
// Five rows for Motorista5, indices 0 to 4 of its IsStored.
const ::keldo::PropertyInfo kMotorista5Properties[] = {
    {"Ativo", &::keldo::builtin::kBoolean, 1},
    {"CPF", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Excluir", &::keldo::builtin::kBoolean, 1},
    {"Nome", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewObservacao4() { return new Observacao4; }
::keldo::TRemotable* NewObservacao() { return new Observacao; }
// Two rows for Observacao4, indices 0 and 1.
const ::keldo::PropertyInfo kObservacao4Properties[] = {
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Identificador", &::keldo::builtin::kString, 5},
};
}  // namespace

namespace info {
// Each type class takes kRemotableTypeInfo as parent and carries its factory, its property table
// and a row count. Here the count is 46, which must equal the table length because nothing derives
// it from the array.
const ::keldo::TypeInfo Cliente2{"Cliente2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCliente2, kCliente2Properties, 46};
// The alias takes Cliente2's TypeInfo as parent and gives only its own factory, with no property
// table. RegisterSharedContract tests that parent link to pull the alias row in with Cliente2's
// rows.
const ::keldo::TypeInfo Cliente{"Cliente", ::keldo::TypeKind::Class, &Cliente2, &NewCliente};
// The count of 37 must match kEmpresa4Properties.
const ::keldo::TypeInfo Empresa4{"Empresa4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEmpresa4, kEmpresa4Properties, 37};
// Same alias shape as Cliente: the parent is Empresa4, it has its own factory and no table.
const ::keldo::TypeInfo Empresa2{"Empresa2", ::keldo::TypeKind::Class, &Empresa4, &NewEmpresa2};
// The count of 4 matches kFilial3Properties.
const ::keldo::TypeInfo Filial3{"Filial3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFilial3, kFilial3Properties, 4};
const ::keldo::TypeInfo Filial{"Filial", ::keldo::TypeKind::Class, &Filial3, &NewFilial};
// The count of 9 matches kLocalidade2Properties; the factory builds a Localidade2 whose two
// pointer members start null.
const ::keldo::TypeInfo Localidade2{"Localidade2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewLocalidade2, kLocalidade2Properties, 9};
const ::keldo::TypeInfo Localidade{"Localidade", ::keldo::TypeKind::Class, &Localidade2, &NewLocalidade};
// The count of 5 matches kMotorista5Properties.
const ::keldo::TypeInfo Motorista5{"Motorista5", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMotorista5, kMotorista5Properties, 5};
const ::keldo::TypeInfo Motorista2{"Motorista2", ::keldo::TypeKind::Class, &Motorista5, &NewMotorista2};
// The count of 2 matches kObservacao4Properties.
const ::keldo::TypeInfo Observacao4{"Observacao4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewObservacao4, kObservacao4Properties, 2};
// Like the other aliases it has no table; its parent pointer ties it to Observacao4.
const ::keldo::TypeInfo Observacao{"Observacao", ::keldo::TypeKind::Class, &Observacao4, &NewObservacao};
}  // namespace info

// Only the type classes get a FreeObject overload. Their destructors are virtual, since ~Cliente2
// overrides the TRemotable one, so an alias object passed through its base pointer is still
// destroyed completely. Example: a Cliente passed to FreeObject(Cliente2*).
void FreeObject(Cliente2* object) { delete object; }
void FreeObject(Empresa4* object) { delete object; }
void FreeObject(Filial3* object) { delete object; }
// Deleting a Localidade2 here also frees its Pais and Regiao objects through its destructor.
void FreeObject(Localidade2* object) { delete object; }
void FreeObject(Motorista5* object) { delete object; }
void FreeObject(Observacao4* object) { delete object; }

// The case number is the row position in kCliente2Properties, not a member offset, so the two must
// keep the same order.
bool Cliente2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FArea_Specified;
    case 1: return FBairro_Specified;
    case 2: return FCEP_Specified;
    case 3: return FCPFCNPJ_Specified;
    case 4: return FCidade_Specified;
    // Cidades is an array element; its flag becomes true only through SetCidades.
    case 5: return FCidades_Specified;
    case 6: return FClassificacaoPessoaCor_Specified;
    case 7: return FCodigo_Specified;
    case 8: return FCodigoAtividade_Specified;
    case 9: return FCodigoIntegracao_Specified;
    case 10: return FCodigoPais_Specified;
    case 11: return FComplemento_Specified;
    case 12: return FDataCadastro_Specified;
    case 13: return FDescricaoAtividade_Specified;
    case 14: return FDescricaoPais_Specified;
    case 15: return FEmails_Specified;
    case 16: return FEmailsContador_Specified;
    case 17: return FEmailsContato_Specified;
    case 18: return FEmailsTransportador_Specified;
    case 19: return FEndereco_Specified;
    case 20: return FExportacao_Specified;
    case 21: return FIM_Specified;
    case 22: return FInscricaoSuframa_Specified;
    case 23: return FLatitude_Specified;
    case 24: return FLocalidade_Specified;
    case 25: return FLongitude_Specified;
    case 26: return FNome_Specified;
    case 27: return FNomeFantasia_Specified;
    case 28: return FNumero_Specified;
    case 29: return FNumeroDocumentoExportacao_Specified;
    case 30: return FPontoTransbordo_Specified;
    case 31: return FRGIE_Specified;
    case 32: return FRaio_Specified;
    case 33: return FRazaoSocial_Specified;
    case 34: return FSalvarEndereco_Specified;
    case 35: return FSiglaPais_Specified;
    case 36: return FStatusEmails_Specified;
    case 37: return FStatusEmailsContador_Specified;
    case 38: return FStatusEmailsContato_Specified;
    case 39: return FStatusEmailsTransportador_Specified;
    // This flag is independent of the destructor, which frees the Subareas items either way.
    case 40: return FSubareas_Specified;
    case 41: return FTelefone1_Specified;
    case 42: return FTelefone2_Specified;
    case 43: return FTipo_Specified;
    case 44: return FTipoArea_Specified;
    case 45: return FUF_Specified;
    // Every index outside 0 to 45 lands here, including 46, the table's own length.
    default: return false;
  }
}

// Frees the items held in Subareas; the array member itself is destroyed afterwards with the
// object. Cliente declares no destructor, so this one also runs for the alias.
Cliente2::~Cliente2() {
  ::keldo::FreeOwnedItems(FSubareas);
}

// Example: index 36 is the last row, TipoInclusaoPedagioBaseCalculoICMS.
bool Empresa4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FANTT_Specified;
    case 1: return FBairro_Specified;
    case 2: return FCEP_Specified;
    case 3: return FCNAE_Specified;
    case 4: return FCNPJ_Specified;
    case 5: return FCodigoIBGECidade_Specified;
    case 6: return FCodigoIntegracao_Specified;
    case 7: return FComplemento_Specified;
    case 8: return FContato_Specified;
    case 9: return FDataEmissaoANTT_Specified;
    case 10: return FDataFinalCertificado_Specified;
    case 11: return FDataInicialCertificado_Specified;
    case 12: return FDataValidadeANTT_Specified;
    case 13: return FEmail_Specified;
    case 14: return FEmailAdministrativo_Specified;
    case 15: return FEmailContador_Specified;
    case 16: return FEndereco_Specified;
    case 17: return FFax_Specified;
    case 18: return FInscricaoEstadual_Specified;
    case 19: return FInscricao_ST_Specified;
    case 20: return FNomeContador_Specified;
    case 21: return FNomeFantasia_Specified;
    case 22: return FNumero_Specified;
    case 23: return FOptanteSimplesNacional_Specified;
    case 24: return FRazaoSocial_Specified;
    case 25: return FResponsavel_Specified;
    case 26: return FSenhaCertificado_Specified;
    case 27: return FSerieCertificado_Specified;
    case 28: return FStatus_Specified;
    case 29: return FStatusEmail_Specified;
    case 30: return FStatusEmailAdministrativo_Specified;
    case 31: return FStatusEmailContador_Specified;
    case 32: return FSuframa_Specified;
    case 33: return FTelefone_Specified;
    case 34: return FTelefoneContador_Specified;
    case 35: return FTelefoneContato_Specified;
    case 36: return FTipoInclusaoPedagioBaseCalculoICMS_Specified;
    // Index 37, one past the last Empresa4 row, and every larger index report false.
    default: return false;
  }
}

// Four flags for the four rows of kFilial3Properties; any other index reports not stored.
bool Filial3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJ_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FNomeFantasia_Specified;
    case 3: return FRazaoSocial_Specified;
    default: return false;
  }
}

// Cases 6 and 7 report the flags of the Pais and Regiao pointers, not whether those pointers are
// null.
bool Localidade2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoDocumento_Specified;
    case 3: return FCodigoIntegracao_Specified;
    case 4: return FDescricao_Specified;
    case 5: return FIBGE_Specified;
    // True after any SetPais call, including one that passed a null pointer.
    case 6: return FPais_Specified;
    case 7: return FRegiao_Specified;
    case 8: return FSiglaUF_Specified;
    default: return false;
  }
}

// Frees Pais and Regiao whatever their flags say. The alias Localidade adds no destructor, so this
// also runs for it.
Localidade2::~Localidade2() {
  ::keldo::FreeOwned(FPais);
  ::keldo::FreeOwned(FRegiao);
}

// Cases 0 to 4 follow kMotorista5Properties; any other index returns false.
bool Motorista5::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtivo_Specified;
    case 1: return FCPF_Specified;
    case 2: return FCodigo_Specified;
    case 3: return FExcluir_Specified;
    case 4: return FNome_Specified;
    default: return false;
  }
}

// Cases 0 and 1 follow kObservacao4Properties.
bool Observacao4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDescricao_Specified;
    case 1: return FIdentificador_Specified;
    default: return false;
  }
}

}  // namespace keldo::WSCargas
