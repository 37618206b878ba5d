#pragma once
// The chicken file "ridezuz.dat": twenty lines ended by CR LF. Lines 1 and 2 hold
// a multiplier m and an offset o drawn at every save, line 3 the name, lines 4 to
// 18 the numbers of the chicken stored as (value + o) * m, lines 19 and 20 the
// skills as "True" or "False".

class QIODevice;
struct Ridezuz;

// Writes the chicken with multiplier m and offset o; false when the device
// did not take all of it. A name that would not come back whole and the same
// (longer than any line the reader takes, or holding a line break) is not
// written at all: false, and nothing goes to the device.
bool writechicken(QIODevice& device, const Ridezuz& chicken, int m, int o);

// Reads a chicken into `into`. On any fault (missing lines, an item that is not
// what its line needs, m = 0, a value outside 16 bits, a line longer than the
// longest name line the game writes, 98,301 bytes) it returns false and `into`
// is left as it was. Lines after the twentieth are never read.
bool readchicken(QIODevice& device, Ridezuz& into);
