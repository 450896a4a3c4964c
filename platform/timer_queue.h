#pragma once

// Private to the platform layer: the timers the clock serves.

class Timer;

void AddTimer(Timer* timer);
void RemoveTimer(Timer* timer);
// Runs the events pending now and the timers due now, once each.
void ProcessMessagesNow();
