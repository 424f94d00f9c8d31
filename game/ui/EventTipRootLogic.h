#pragma once
// The world map's random-event window.
// PENDING: the window and its event queue; while it is absent it is never active.

#include "game/core/SingletonVireo.h"

class EventTipRootLogic : public SingletonVireo<EventTipRootLogic> {};
