// Must not compile: the ideographs are outside the code page.
#include "platform/cp1252.h"

const char* text = "Cartões e 日本"_cp;
