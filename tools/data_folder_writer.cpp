/*
 * Fills a data folder in one run of WriteAll. The country list and the two group files go first
 * and are then loaded back into the program's shared country data, because making the squads
 * depends on them. Flags, teams and pictures follow one pattern: write each file, note its name,
 * and at the end delete the files with the same extension that were not noted. A failure surfaces
 * as an exception and ends the run where it stands, with the earlier files already written.
 */
#include "tools/data_folder_writer.h"

#include <filesystem>

#include "foundation/coded_string.h"
#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "tools/background_pictures.h"
#include "tools/palette.h"
#include "tools/squad_maker.h"

namespace {

constexpr int kFlagWidth = 40;
constexpr int kFlagHeight = 26;
// A maximised window of the smallest screen the game supports.
constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // An exception in WriteBytes leaves the function before Commit, so Commit is reached only with
  // all the bytes handed over.
  BinaryFile file = BinaryFile::CreateWrite(path);
  file.WriteBytes(bytes.data(), bytes.size());
  file.Commit();
}

}  // namespace

// Only a reference to the inputs is kept, so they must outlive the writer.
DataFolderWriter::DataFolderWriter(const DataInputs& inputs, std::string folder)
    : inputs_(inputs), folder_(std::move(folder)) {}

void DataFolderWriter::WriteAll() {
  MakeFolder(folder_);
  WriteCountries();
  WriteGroup(kBosmanGroupFile, "Bosman", inputs_.bosman);
  WriteGroup(kPlopGroupFile, "PLOP", inputs_.plop);
  // The squads take the nationality groups from the files just written.
  DataDirectory = folder_;
  // DataDirectory has to point at the new folder before this call. It is shared state and keeps
  // that value after WriteAll returns.
  LoadCountries();
  WriteFlags();
  WriteReferees();
  WriteTeams();
  WritePictures();
  MakeFolder(Folder(kSavedGameFolder));
}

void DataFolderWriter::WriteCountries() const {
  TListOfCountries countries;
  for (const CountryInput& country : inputs_.countries)
    countries.AddNew(country.name, country.code);
  // SaveToFile reports failure by its result. Throwing here stops WriteAll before it loads the
  // list back.
  if (!countries.SaveToFile(JoinPath(folder_, kCountryListFile)))
    throw FileError(std::string(kCountryListFile) + " could not be written");
}

void DataFolderWriter::WriteGroup(const std::string& fileName, const std::string& header,
                                  const std::vector<std::string>& members) const {
  BinaryFile file = BinaryFile::CreateWrite(JoinPath(Folder(kCountryGroupFolder), fileName));
  // The header is the first entry and the codes follow in input order, so a group without members
  // still gives a file with its header.
  WriteDoublyCodedString(file, header);
  for (const std::string& code : members) WriteDoublyCodedString(file, code);
  file.Commit();
}

void DataFolderWriter::WriteFlags() const {
  const std::string folder = Folder(kFlagFolder);
  std::set<std::string> written;
  for (const auto& [code, design] : inputs_.flags) {
    const std::string name = code + kPictureExtension;
    WriteBytes(JoinPath(folder, name), design.Paint(kFlagWidth, kFlagHeight).FileBytes());
    written.insert(name);
  }
  // Comes after the loop, so an exception while painting or writing leaves the old files
  // undeleted.
  RemoveStale(folder, kPictureExtension, written);
}

void DataFolderWriter::WriteReferees() const {
  // Each entry is the code, a blank and the name, coded twice.
  BinaryFile file = BinaryFile::CreateWrite(JoinPath(folder_, kRefereeListFile));
  WriteDoublyCodedString(file, "Referee");
  for (const RefereeInput& input : inputs_.referees) {
    // The entry is put together from the fields of the record, not from the raw input, so the file
    // holds the texts as TRefereeAttr keeps them.
    const TRefereeAttr referee(input.name, input.country);
    WriteDoublyCodedString(file, referee.Country.str() + " " + referee.Name.str());
  }
  file.Commit();
}

void DataFolderWriter::WriteTeams() const {
  SquadMaker squads(inputs_);
  // All coach and referee names are handed over before the first MakeSquad, so even the first
  // squad is made with the last club's coach already known.
  for (const ClubInput& club : inputs_.clubs) squads.TakeName(club.coach);
  for (const RefereeInput& referee : inputs_.referees) squads.TakeName(referee.name);

  const std::string folder = Folder(kTeamFolder);
  std::set<std::string> written;
  for (const ClubInput& club : inputs_.clubs) {
    // A new object for each club, so nothing of the previous team can carry over.
    TTeamFile team;
    team.Team.LongName = club.longName;
    team.Team.ShortName = club.shortName;
    team.Team.ForeColor = WindowsColour(club.textColour);
    team.Team.BackColor = WindowsColour(club.fillColour);
    team.Team.Country = club.country;
    // The cast loses nothing, as the input reader admits only levels 1 to 20.
    team.Team.Level = static_cast<std::uint8_t>(club.level);
    team.Players = squads.MakeSquad(club);
    team.Coach.Name = club.coach;
    const std::string name = club.fileName + kTeamFileExtension;
    team.SaveToPath(JoinPath(folder, name));
    written.insert(name);
  }
  RemoveStale(folder, kTeamFileExtension, written);
}

void DataFolderWriter::WritePictures() const {
  const std::string folder = Folder(kPictureFolder);
  std::set<std::string> written;
  for (const BackgroundPicture& picture : PaintBackgroundPictures(kPictureWidth, kPictureHeight)) {
    // The file name is used as it stands, whereas WriteFlags adds the extension to the country
    // code.
    WriteBytes(JoinPath(folder, picture.fileName), picture.image.FileBytes());
    written.insert(picture.fileName);
  }
  RemoveStale(folder, kPictureExtension, written);
}

std::string DataFolderWriter::Folder(const std::string& name) const {
  const std::string path = JoinPath(folder_, name);
  // The folder is made on each call, and WriteGroup asks for the same one twice in a run, so
  // MakeFolder must accept a folder that exists.
  MakeFolder(path);
  return path;
}

void DataFolderWriter::RemoveStale(const std::string& folder, const std::string& extension,
                                   const std::set<std::string>& kept) {
  // The remove call throws if a file cannot be deleted, but a file that is already gone is no
  // error.
  for (const std::string& name : FilesWithExtension(folder, extension))
    if (!kept.contains(name)) std::filesystem::remove(JoinPath(folder, name));
}
