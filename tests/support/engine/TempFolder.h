#pragma once

#include "playtest/hands/TempFolder.h"

using Playtest::TempFolder;
