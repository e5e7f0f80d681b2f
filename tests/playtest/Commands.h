#pragma once

#include "playtest/Phone.h"
#include "playtest/Script.h"

namespace wk {

/// Does what one line says.
void Execute(Phone& phone, Arguments& arguments);

// The commands that have files of their own.
void Expect(Phone& phone, Arguments& arguments);
void Monkey(Phone& phone, Arguments& arguments);
void Bench(Phone& phone, Arguments& arguments);

}  // namespace wk
