#pragma once

class TDivision;
class TTeam;

// Ends the season after its last round: the titles and honours with their
// records, promotion and relegation with two pool clubs drawn to go up, the
// next season's year and the end-of-season report. The divisions must be
// in league-table order and the cup down to its winner.
void EndSeason();

// Exchanges the club at index i of a with the club at index j of b: each
// leaves its list and is appended to the other's. With checkCoach, a human
// coach of the club leaving a is replaced when a computer coach takes the job.
void SwapTeams(TDivision& a, int i, TDivision& b, int j, bool checkCoach);

// Books the season's prizes (league, cup, each best scorer's club) and shows
// the end-of-season report; nothing without both clubs.
void ShowEndOfSeason(TTeam* champion, TTeam* cupWinner);
