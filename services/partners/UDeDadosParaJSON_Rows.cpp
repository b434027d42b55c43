// The rows of the boleto field map, in insertion order.
// Generated from the contract tables, now maintained here.
#include "services/partners/UDeDadosParaJSON_Rows.h"

namespace keldo::UDeDadosParaJSON {

// Rows for the title (boleto) document: key is the dataset column and api the JSON field that the
// column's value feeds. Several rows repeat the field name as the column (SacadoEnderecoPais,
// SacadoTelefone, SacadoCelular, TituloDocEspecie, TituloCodigoMulta, TituloDataMulta,
// TituloCodProtesto). Rows with an empty key name a JSON field with no column behind it.
// TFieldMapList keeps duplicate keys and IndexOf returns the first match, so if the list is filled
// in this order a lookup of the empty key finds only TituloCodDesconto. Only VALOR is tpMoney; the
// dates and the DESCONTO and MULTA amounts are tpString.
const FieldMapRow kTituloRows[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", TJSONTipoCampo::tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", TJSONTipoCampo::tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", TJSONTipoCampo::tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", TJSONTipoCampo::tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", TJSONTipoCampo::tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", TJSONTipoCampo::tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", TJSONTipoCampo::tpString},
    {"BAIRRO", "SacadoEnderecoBairro", TJSONTipoCampo::tpString},
    {"CEP", "SacadoEnderecoCep", TJSONTipoCampo::tpString},
    {"CIDADE", "SacadoEnderecoCidade", TJSONTipoCampo::tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", TJSONTipoCampo::tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", TJSONTipoCampo::tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString},
    {"UF", "SacadoEnderecoUf", TJSONTipoCampo::tpString},
    {"NOME_CLIENTE", "SacadoNome", TJSONTipoCampo::tpString},
    {"SacadoTelefone", "SacadoTelefone", TJSONTipoCampo::tpString},
    {"SacadoCelular", "SacadoCelular", TJSONTipoCampo::tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", TJSONTipoCampo::tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", TJSONTipoCampo::tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", TJSONTipoCampo::tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", TJSONTipoCampo::tpString},
    {"VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", TJSONTipoCampo::tpString},
    {"TituloDocEspecie", "TituloDocEspecie", TJSONTipoCampo::tpString},
    {"", "TituloCodDesconto", TJSONTipoCampo::tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", TJSONTipoCampo::tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", TJSONTipoCampo::tpString},
    {"", "TituloCodDesconto2", TJSONTipoCampo::tpString},
    {"", "TituloDataDesconto2", TJSONTipoCampo::tpString},
    {"", "TituloValorDescontoTaxa2", TJSONTipoCampo::tpString},
    {"", "TituloCodigoJuros", TJSONTipoCampo::tpString},
    {"", "TituloDataJuros", TJSONTipoCampo::tpString},
    {"", "TituloValorJuros", TJSONTipoCampo::tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", TJSONTipoCampo::tpString},
    {"TituloDataMulta", "TituloDataMulta", TJSONTipoCampo::tpString},
    {"MULTA", "TituloValorMultaTaxa", TJSONTipoCampo::tpString},
    {"TituloCodProtesto", "TituloCodProtesto", TJSONTipoCampo::tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", TJSONTipoCampo::tpString},
    {"", "TituloCodBaixaDevolucao", TJSONTipoCampo::tpString},
    {"", "TituloPrazoBaixa", TJSONTipoCampo::tpString},
    {"", "TituloSacadorAvalista", TJSONTipoCampo::tpString},
    {"", "TituloSacadorAvalistaEndereco", TJSONTipoCampo::tpString},
    {"", "TituloSacadorAvalistaCidade", TJSONTipoCampo::tpString},
    {"", "TituloSacadorAvalistaCEP", TJSONTipoCampo::tpString},
    {"", "TituloSacadorAvalistaUF", TJSONTipoCampo::tpString},
    {"", "TituloInscricaoSacadorAvalista", TJSONTipoCampo::tpString},
    {"", "TituloEmissaoBoleto", TJSONTipoCampo::tpString},
    {"", "TituloCategoria", TJSONTipoCampo::tpString},
    {"", "TituloPostagemBoleto", TJSONTipoCampo::tpString},
    {"", "TituloCodEmissaoBloqueto", TJSONTipoCampo::tpString},
    {"", "TituloOutrosAcrescimos", TJSONTipoCampo::tpString},
    {"", "TituloInformacoesAdicionais", TJSONTipoCampo::tpString},
    {"", "TituloInstrucoes", TJSONTipoCampo::tpString},
    {"", "TituloParcela", TJSONTipoCampo::tpString},
    {"", "TituloVariacaoCarteira", TJSONTipoCampo::tpString},
    {"", "TituloCodigoReferencia", TJSONTipoCampo::tpString},
    {"", "TituloTipoCobranca", TJSONTipoCampo::tpString},
};
// The count is kept by hand and must equal the rows of kTituloRows above, 58 now. The header
// declares the array without a bound, so other files cannot take its size. Adding or removing a
// title row means changing this number in the same edit.
const std::size_t kTituloRowCount = 58;

// The print-type row maps the column TIPO_IMPRESSAO_PLUGBOLETO to the TipoImpressao field as
// tpInteger, the one integer row outside the convenio list.
const FieldMapRow kImpressaoRows[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger},
};
// One row, kept in step with kImpressaoRows by hand like the other counts.
const std::size_t kImpressaoRowCount = 1;

// Keyed rows for the issuer (cedente). Here the key is the JSON field name itself and api stays
// empty, as FieldMapRow describes for the keyed lists. All eleven rows are tpString, the CEP and
// CPF/CNPJ included.
const FieldMapRow kCedenteRows[] = {
    {"CedenteRazaoSocial", "", TJSONTipoCampo::tpString},
    {"CedenteNomeFantasia", "", TJSONTipoCampo::tpString},
    {"CedenteCPFCNPJ", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoLogradouro", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoNumero", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoComplemento", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoBairro", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoCEP", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoCidadeIBGE", "", TJSONTipoCampo::tpString},
    {"CedenteTelefone", "", TJSONTipoCampo::tpString},
    {"CedenteEmail", "", TJSONTipoCampo::tpString},
};
// Must match the eleven rows of kCedenteRows.
const std::size_t kCedenteRowCount = 11;

// Account rows: eight tpString fields and two tpBoolean flags, ContaValidacaoAtiva and
// ContaImpressaoAtualizada.
const FieldMapRow kContaRows[] = {
    {"ContaCodigoBanco", "", TJSONTipoCampo::tpString},
    {"ContaAgencia", "", TJSONTipoCampo::tpString},
    {"ContaAgenciaDV", "", TJSONTipoCampo::tpString},
    {"ContaNumero", "", TJSONTipoCampo::tpString},
    {"ContaNumeroDV", "", TJSONTipoCampo::tpString},
    {"ContaTipo", "", TJSONTipoCampo::tpString},
    {"ContaCodigoBeneficiario", "", TJSONTipoCampo::tpString},
    {"ContaCodigoEmpresa", "", TJSONTipoCampo::tpString},
    {"ContaValidacaoAtiva", "", TJSONTipoCampo::tpBoolean},
    {"ContaImpressaoAtualizada", "", TJSONTipoCampo::tpBoolean},
};
// Must match the ten rows of kContaRows.
const std::size_t kContaRowCount = 10;

// Agreement rows mix three types. ConvenioReiniciarDiariamente, ConvenioUtilizaVan and
// ConvenioNossoNumeroBanco are tpBoolean, Conta and ConvenioDensidaDeRemessa are tpInteger, and
// the other ten are tpString. Conta is the only key here without the Convenio prefix.
const FieldMapRow kConvenioRows[] = {
    {"ConvenioNumero", "", TJSONTipoCampo::tpString},
    {"ConvenioDescricao", "", TJSONTipoCampo::tpString},
    {"ConvenioCarteira", "", TJSONTipoCampo::tpString},
    {"ConvenioEspecie", "", TJSONTipoCampo::tpString},
    {"ConvenioPadraoCNAB", "", TJSONTipoCampo::tpString},
    {"ConvenioReiniciarDiariamente", "", TJSONTipoCampo::tpBoolean},
    {"ConvenioNumeroRemessa", "", TJSONTipoCampo::tpString},
    {"ConvenioUtilizaVan", "", TJSONTipoCampo::tpBoolean},
    {"Conta", "", TJSONTipoCampo::tpInteger},
    {"ConvenioDensidaDeRemessa", "", TJSONTipoCampo::tpInteger},
    {"ConvenioApiId", "", TJSONTipoCampo::tpString},
    {"ConvenioApiKey", "", TJSONTipoCampo::tpString},
    {"ConvenioApiSecret", "", TJSONTipoCampo::tpString},
    {"ConvenioEstacao", "", TJSONTipoCampo::tpString},
    {"ConvenioNossoNumeroBanco", "", TJSONTipoCampo::tpBoolean},
};
// Must match the fifteen rows of kConvenioRows; an added agreement field raises it to 16.
const std::size_t kConvenioRowCount = 15;

}  // namespace keldo::UDeDadosParaJSON
