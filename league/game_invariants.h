#pragma once

class GameState;

// Rules every game the engine plays keeps. A saved game that breaks one is
// damaged: played on, its season would go silently wrong.

// Each club is in at most one division, so each league division holds
// distinct clubs; the cup holds distinct clubs; every match of the day is
// between two distinct clubs, no club plays twice in the day and a caption
// row has no club.
bool ClubListsHold(const GameState& game);

// The resume marks fit the stored match day. Without a resume club the day
// holds no match and its league day is still to come. With one, the club
// plays in the day, which is either a league day (LeagueDayDone clear) of
// matches between clubs of one league division, or a cup day due in this
// round (LeagueDayDone set) of matches between clubs still in the cup.
bool ResumeMarksFitTheDay(const GameState& game);
