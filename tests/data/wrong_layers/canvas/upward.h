#pragma once

// A planted fault for the layer check: the canvas reaching up to the renderer.
#include "render/renderer.h"
