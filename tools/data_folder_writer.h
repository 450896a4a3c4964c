#pragma once

#include <set>
#include <string>

#include "tools/data_inputs.h"

// Writes the default data folder from the inputs, through the programs' own
// file writers: country.txe, CTRGROUP/bosman.txe and plop.txe, flags/*.bmp,
// referee.txe, EQUIPAS/*.tvt, IMAGENS/*.bmp and an empty JOGOS. Files of
// those folders that the inputs no longer give are removed, so the folder
// holds exactly what the inputs say; saved games in JOGOS are left alone.
class DataFolderWriter {
 public:
  DataFolderWriter(const DataInputs& inputs, std::string folder);

  void WriteAll();

 private:
  void WriteCountries() const;
  void WriteGroup(const std::string& fileName, const std::string& header,
                  const std::vector<std::string>& members) const;
  void WriteFlags() const;
  void WriteReferees() const;
  void WriteTeams() const;
  void WritePictures() const;
  std::string Folder(const std::string& name) const;
  // Removes the files of `folder` that end in `extension` but are not `kept`.
  static void RemoveStale(const std::string& folder, const std::string& extension,
                          const std::set<std::string>& kept);

  const DataInputs& inputs_;
  std::string folder_;
};
