#pragma once

#include "framework/prelude.h"

// The game is written in the vocabulary of the framework and the platform.
namespace ProjectApp {
using namespace Keltrin;
}
namespace GamePlay {
using namespace ProjectApp;
}
