/*
 * Reads and writes a whole team file as team, player count, players and coach, in that fixed
 * order. The path versions wrap the stream versions so that a failure leaves the object, or the
 * file on disk, as it was.
 */
#include "foundation/team_file.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/binary_file.h"

void TTeamFile::LoadFromFile(BinaryFile& file) {
  Team.LoadFromFile(file);
  const std::int16_t count = file.ReadI16();
  Players.clear();
  for (std::int16_t i = 0; i < count; ++i) Players.emplace_back().LoadFromFile(file);
  Coach.LoadFromFile(file);
}

void TTeamFile::SaveToFile(BinaryFile& file) const {
  // Checked before the first byte is written, so a refused team produces no partial output.
  if (Players.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
    throw std::length_error("Jogadores a mais para um ficheiro de equipa");
  Team.SaveToFile(file);
  file.WriteI16(static_cast<std::int16_t>(Players.size()));
  for (const TPlayerAttr& player : Players) player.SaveToFile(file);
  Coach.SaveToFile(file);
}

void TTeamFile::LoadFromPath(const std::string& path) {
  BinaryFile file = BinaryFile::OpenRead(path, kMaxTeamFileSize);
  // Loaded into a temporary and moved over at the end, so an exception midway cannot leave a
  // mixture of two teams.
  TTeamFile read;
  read.LoadFromFile(file);
  *this = std::move(read);
}

void TTeamFile::SaveToPath(const std::string& path) const {
  BinaryFile file = BinaryFile::CreateWrite(path);
  SaveToFile(file);
  file.Commit();
}
