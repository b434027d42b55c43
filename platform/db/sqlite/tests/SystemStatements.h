// Statements as the system's windows and routines write them, for the
// randomized translator test and the translation benchmark.
#pragma once

#include <iterator>

namespace keldo::sqlite_dialect {

// Seed statements for the translator fuzz test, one string each, in the shapes the system writes
// them: bind markers by name and by number, outer joins written as (+), comments and hints, quoted
// names with accented letters, PL/SQL blocks and a SET ROLE. TheSeedsTranslate requires every
// entry to translate unmutated under FuzzCatalog. The mutation test picks a seed by round index
// modulo the count of all seeds. Adding, removing or reordering an entry therefore changes which
// seed each round mutates under the fixed random seed, and with it the translated and refused
// totals that test checks.
inline constexpr const char* kSystemStatements[] = {
    "select /*PRG# 2076*/ * from(\nselect codigo_empresa,\n'('||to_char(codigo_empresa,'09')||') '||razao_social "
    "razao_social\nfrom keldo_fis.empresa\nwhere keldo.permissao_empresa(empresa.codigo_empresa) = 1\nunion all\nselect "
    "0, '<Todos>' from dual\n)order by razao_social",
    "SELECT T.*\nFROM (\nSELECT /*PRG# 2076*/ S.*,\nEMP.RAZAO_SOCIAL,\nOC.descricao DESC_OBJETO_CUSTO_ORCAMENTO,\n"
    "ALM.NOME NOME_ALMOXARIFADO\nfrom KELDO_MAT.V_SOLICITACAO_COMPRA_USUARIO S,\nKELDO_FIS.EMPRESA EMP,\n"
    "KELDO_GER.OBJETO_CUSTO OC,\nKELDO_MAT.ALMOXARIFADO ALM\nWHERE S.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA(+)\nAND "
    "S.CODIGO_OBJETO_CUSTO_ORCAMENTO = OC.CODIGO_OBJETO_CUSTO(+)\nAND S.CODIGO_ALMOXARIFADO = ALM.CODIGO_ALMOXARIFADO "
    "(+)\nAND S.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,S.CODIGO_EMPRESA,:CODIGO_EMPRESA)\n/* filtro situacao */\n"
    "AND ((:AGUARDANDO = 'S' AND S.APROVADO = 'P' AND ((:UTILIZA_BAIXA = 1 AND S.DATA_BAIXA IS NULL) OR "
    "(:UTILIZA_BAIXA = 0))))\nAND S.DATA BETWEEN trunc(:DATA_INICIAL) AND trunc(:DATA_FINAL) + 0.99999\n)T\n"
    "/* Clausula WHERE */\n/* Clausula ORDER BY */",
    "BEGIN KELDO.PKG_KELDO.SET_EMPRESA(:empresa); END;",
    "BEGIN KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA;DELETE KELDO_FIS.INCONSISTENCIA_CONTABILIZACAO "
    "WHERE CODIGO_EMPRESA = :1;END;",
    "SET ROLE KELDO_USER IDENTIFIED BY KRW390246153M5PUD7384BZ906527",
    "SELECT NVL(keldo.pkg_keldo.get_NO_INSERT,0) NO_INSERT, NVL(keldo.pkg_keldo.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(keldo.pkg_keldo.get_NO_DELETE,0) NO_DELETE from DUAL",
    "SELECT /*PRG# 2075*/ KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL \"NUMERO\" FROM DUAL",
    "select user \"USER\" from dual",
    "SELECT SYSDATE \"Data\" FROM DUAL",
    "select * from keldo.keldo_session where name like '*BDE*%' order by n_value",
    "delete keldo.keldo_session where name like '*BDE*%'",
    "select keldo.pkg_erro.mensagem_erro(:1) mensagem from dual",
    "select m.codigo_material, e.saldo\nfrom keldo_mat.estoque e,\nkeldo_mat.material m,\nkeldo_mat.almoxarifado a\n"
    "where m.codigo_material = e.codigo_material(+)\nand m.codigo_almoxarifado = a.codigo_almoxarifado\nand "
    "nvl(e.codigo_almoxarifado,m.codigo_almoxarifado) = decode(:codigo_almoxarifado, 0, m.codigo_almoxarifado, "
    ":codigo_almoxarifado)\nand e.ativo = 1\nand keldo_mat.saidas(m.codigo_material, trunc(sysdate, 'MONTH'), sysdate, "
    "a.codigo_empresa) > 0",
    "SELECT /*+RULE*/ /*PRG# 2075*/ M.CODIGO_MATERIAL, SUM(E.SALDO) ESTOQUE_ATUAL FROM KELDO_MAT.MATERIAL M, "
    "KELDO_MAT.ESTOQUE E WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL HAVING (((:ESTOQUE = 1) AND SUM(E.SALDO) <= 5 ) "
    "OR (:ESTOQUE = 0)) GROUP BY M.CODIGO_MATERIAL ORDER BY 1",
    "SELECT * FROM (SELECT 'x' \"DESCRIÇÃO\", 1 \"CÓDIGO\", NULL mensagem FROM DUAL)\nWHERE CÓDIGO = :CODIGO_EMPENHO",
    "SELECT /*PRG #1598*/ CODIGO_EMPENHO, COUNT(1) OVER() CONTADOR FROM KELDO_MAT.GRUPO WHERE CODIGO_FAMILIA=:familia "
    "AND   CODIGO_GRUPO=:grupo",
    "SELECT /*PRG# 2076*/ SYSDATE Data_Aprovacao,NVL(I.CONFIRMA,0) CONFIRMA_COMPRA, M.Data_visto FROM KELDO_MAT.Material "
    "M, KELDO_MAT.Identificacao I, DUAL WHERE (I.Codigo_Identificacao = M.Codigo_Identificacao) AND "
    "(M.Codigo_Material=:material)",
    "--virtual\nselect * from keldo_mat.solicitacao_compra where codigo_funcionario = decode(:CODIGO_FUNCIONARIO, 0, "
    "codigo_funcionario, :CODIGO_FUNCIONARIO) and ((:BAIXADA = 'S' AND (DATA_BAIXA IS NOT NULL)) OR (:BAIXADA = 'N' AND "
    "(DATA_BAIXA IS NULL)))",
    "insert into KELDO_MAT.SOLICITACAO_COMPRA_ANEXOS\n(id_solicitacao_compra_anexos, ano_solicitacao, anexo, data)\n"
    "values\n(:id_solicitacao_compra_anexos, :ano_solicitacao, :anexo, :data)",
    "update keldo_mat.solicitacao_compra_anexos\nset\nOBSERVACAO = :OBSERVACAO,\nENVIAR_FORNECEDOR = "
    ":ENVIAR_FORNECEDOR\nwhere\nID_SOLICITACAO_COMPRA_ANEXOS =\n:OLD_ID_SOLICITACAO_COMPRA_ANEXOS",
    "SELECT * FROM (\nselect codigo_material \"Código\", nome \"Descrição\" from keldo_mat.material\n)\n"
    "/* Clausula WHERE */\nWHERE UPPER(\"Descrição\") LIKE '%A%' AND \"Código\" >= TO_DATE('05/03/2024','DD-MM-YYYY')\n"
    "/* Clausula ORDER BY */\nORDER BY \"Código\"",
    "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n  from keldo_fis.inconsistencia_contabilizacao i\n"
    "order by i.data,\n         i.especie",
    "SELECT m.codigo_material x FROM keldo_mat.material m WHERE 'B' <> NVL(( select h1.tipo from "
    "keldo_mat.historico_bloqueio_material h1 where h1.data = (select max(h2.data) from "
    "keldo_mat.historico_bloqueio_material h2 where h2.codigo_material = m.codigo_material)), 'D') "
    "AND add_months(last_day(sysdate), - 1) < sysdate - 365",
    "select a || case when b = 1 then 'x' else 'y' end || c from t1 a, t2 b where a.k = b.k (+) minus select 'z' from "
    "dual",
};

}  // namespace keldo::sqlite_dialect
