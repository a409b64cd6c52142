#pragma once

// defaultGameFolder() is a host rule: see host/Host.h.
#include "host/Host.h"
