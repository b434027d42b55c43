// The map from dataset columns to the fields of the boleto service's JSON
// documents, with each field's JSON value type: five lists built when the
// library loads and freed when it unloads. The map holds names and types
// only, never values.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace keldo::UDeDadosParaJSON {

enum class TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
      : FNomeColunaDataSet(std::move(ANomeColunaDataSet)),
        FNomeColunaAPI(std::move(ANomeColunaAPI)),
        FTipoDoCampoJSON(ATipoDoCampoJSon) {}
  TDeDadosParaJSON(const TDeDadosParaJSON&) = delete;
  TDeDadosParaJSON& operator=(const TDeDadosParaJSON&) = delete;
  virtual ~TDeDadosParaJSON() = default;

  // Runs before the entry is freed; a failure here is the entry's, and
  // the shut-down goes on with the next entry.
  virtual void BeforeDestruction() {}

  const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
  void SetNomeColunaDataSet(const std::string& value) { FNomeColunaDataSet = value; }
  const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
  void SetNomeColunaAPI(const std::string& value) { FNomeColunaAPI = value; }
  TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
  void SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

 private:
  std::string FNomeColunaDataSet;
  std::string FNomeColunaAPI;
  TJSONTipoCampo FTipoDoCampoJSON;
};

// Keys paired with entries, in insertion order, duplicates kept, unsorted.
// The list does not own its entries: the shut-down frees them.
class TFieldMapList {
 public:
  int AddObject(const std::string& key, TDeDadosParaJSON* entry) {
    items_.push_back({key, entry});
    return static_cast<int>(items_.size()) - 1;
  }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const { return items_.at(static_cast<std::size_t>(index)).first; }
  TDeDadosParaJSON* Objects(int index) const { return items_.at(static_cast<std::size_t>(index)).second; }
  // The first entry under the key (exact case), -1 when none.
  int IndexOf(const std::string& key) const;

 private:
  std::vector<std::pair<std::string, TDeDadosParaJSON*>> items_;
};

// The five lists; null before the start-up and after the shut-down.
extern TFieldMapList* ListaCamposTitulo;
extern TFieldMapList* ListaCamposImpressao;
extern TFieldMapList* ListaCamposCedente;
extern TFieldMapList* ListaCamposConta;
extern TFieldMapList* ListaCamposConvenio;

// The unit's start-up: builds the lists, once per loaded library.
void BuildJsonFieldMaps();
// The unit's shut-down: frees every entry (an entry that fails is passed
// over) and each list, and clears the lists' variables; nothing when the
// start-up did not build them.
void FinalizeJsonFieldMaps();
int UDeDadosParaJSONInitCounter();

}  // namespace keldo::UDeDadosParaJSON
