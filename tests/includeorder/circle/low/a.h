#pragma once

#include "low/d.h"
