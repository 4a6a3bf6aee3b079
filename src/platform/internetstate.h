#pragma once
// Whether the computer is online, as the setup form and the course lookup ask it.
#include <functional>

// 0 when the system reports no connection, else a non-zero value. Where the system cannot tell
// (no network-information backend), the computer counts as online.
int internetstate();

// Tests answer in place of the system; an empty function restores it.
void setinternetstate(std::function<int()> f);
