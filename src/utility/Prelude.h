#pragma once

// The engine's everyday headers, and its names made usable unqualified in the game's namespaces.

#include "engine/app/AppWide.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "utility/Namespaces.h"
