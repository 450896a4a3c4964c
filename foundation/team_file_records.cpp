/*
 * Converts the team, player, coach and referee records to and from their byte layout. Each
 * SaveToFile writes the fields in the order its LoadFromFile reads them, and the two must change
 * together, since the format has no field tags. Player and team countries pass through
 * NormaliseNationality on loading, along with a name, so that name has to be in place first; a
 * referee's country is taken as read.
 */
#include "foundation/team_file_records.h"

#include <array>

#include "foundation/coded_string.h"
#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "platform/binary_file.h"
#include "platform/text.h"

TPlayerAttr::TPlayerAttr() { SetName(""); }

void TPlayerAttr::SetName(std::string_view plain) {
  // Cut while still plain, then coded in place, so the limit of 20 applies to the readable text.
  name_ = CutToCapacity(plain, kNameCapacity);
  EncodeString(name_);
}

std::string TPlayerAttr::PlainName() const {
  // Works on a copy, because DecodeString changes its argument and name_ must stay coded.
  std::string plain = name_;
  DecodeString(plain);
  return plain;
}

std::string TPlayerAttr::DisplayName() const {
  std::string shown = PlainName();
  if (Star != 0) shown += '*';
  return CutToCapacity(shown, kNameCapacity);
}

void TPlayerAttr::LoadFromFile(BinaryFile& file) {
  std::string country = ReadCodedString(file, Country.kCapacity);
  // Decoding and coding again gives the bytes of the file back, cut to the field.
  const std::string name = ReadCodedString(file, kNameCapacity);
  // Read into locals, so a file that ends within the record throws before any member has changed.
  const std::uint8_t position = file.ReadU8();
  const std::int8_t star = file.ReadI8();
  SetName(name);
  Position = position;
  Star = star;
  // Needs the new name and star already set, because DisplayName is built from both; called
  // earlier, it would pass on the name of the previous player.
  NormaliseNationality(country, DisplayName());
  Country = country;
}

void TPlayerAttr::SaveToFile(BinaryFile& file) const {
  WriteCodedString(file, Country);
  // name_ is already coded, so its length byte and raw bytes go out directly; WriteCodedString
  // would code it a second time. At most 20 characters, the length fits the byte.
  file.WriteU8(static_cast<std::uint8_t>(name_.size()));
  file.WriteBytes(name_.data(), name_.size());
  file.WriteU8(Position);
  file.WriteI8(Star);
}

void TTeamAttr::LoadFromFile(BinaryFile& file) {
  // Read to move past the 50 header bytes, then dropped. Saving writes TeamFileHeader, not the
  // bytes found here.
  std::array<std::uint8_t, TeamFileHeader.size()> header;
  file.ReadBytes(header.data(), header.size());
  LongName = ReadCodedString(file, LongName.kCapacity);
  ShortName = ReadCodedString(file, ShortName.kCapacity);
  ForeColor = file.ReadI32();
  BackColor = file.ReadI32();
  std::string country = ReadCodedString(file, Country.kCapacity);
  Level = file.ReadU8();
  NormaliseNationality(country, ShortName);
  Country = country;
}

void TTeamAttr::SaveToFile(BinaryFile& file) const {
  file.WriteBytes(TeamFileHeader.data(), TeamFileHeader.size());
  WriteCodedString(file, LongName);
  WriteCodedString(file, ShortName);
  file.WriteI32(ForeColor);
  file.WriteI32(BackColor);
  WriteCodedString(file, Country);
  file.WriteU8(Level);
}

void TCoachAttr::LoadFromFile(BinaryFile& file) { Name = ReadCodedString(file, Name.kCapacity); }

void TCoachAttr::SaveToFile(BinaryFile& file) const { WriteCodedString(file, Name); }

void TRefereeAttr::LoadFromFile(BinaryFile& file) {
  Name = ReadCodedString(file, Name.kCapacity);
  Country = ReadCodedString(file, Country.kCapacity);
}

void TRefereeAttr::SaveToFile(BinaryFile& file) const {
  WriteCodedString(file, Name);
  WriteCodedString(file, Country);
}
