#pragma once

#include <cstdint>

class TTeam;

// Whom a club may offer its coach's job to (TTeam::ChangeCoach and
// TTeam::FindNewCoach); a word of these bits.
using CoachSearchFlags = std::int32_t;
// A coach of another club may be hired away; ChangeCoach always adds it.
inline constexpr CoachSearchFlags PoachCoaches = 0x100;
// A coach without a club may be hired; ChangeCoach adds it for a weak club.
inline constexpr CoachSearchFlags HireFreeCoaches = 0x200;
// No human coach, on holiday or not, may get the job.
inline constexpr CoachSearchFlags NoHumanCoaches = 0x400;

// A club with an average skill below this also looks among free coaches.
inline constexpr std::int16_t kHireFreeCoachesBelowSkill = 15;

// The test after each of the club's results: a coach who must go is
// replaced, searching with `flags` (0 in the league, NoHumanCoaches in the
// cup).
void SackCoachIfDue(TTeam& club, CoachSearchFlags flags);
