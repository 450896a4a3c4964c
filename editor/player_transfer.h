#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bounded_text.h"
#include "foundation/editor_team.h"
#include "foundation/tor_object.h"

// A player on his way from the open team to another team file. He belongs to
// the transfer until the destination team is opened.
class TPlayerTransfer : public TTorObject {
 public:
  BoundedText<20> FromTeam;  // short name of the team he leaves
  BoundedText<20> ToTeam;    // short name of the destination
  std::string ToFile;        // the destination's team file, which receives him
  std::unique_ptr<TEditorPlayer> Player;
  // The order in which transfers were made, oldest first.
  std::uint32_t Sequence = 0;
};
