#pragma once

// Shows the day's coach changes, when there were any, in a window that closes
// by itself; the list of them is emptied in every case.
void ShowLashes();
