#pragma once
// Readable Qt texts in test failure messages.
#include "support/QtPrinters.h"
