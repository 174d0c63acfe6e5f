#include "TurbeloClient.h"
#include <gtest/gtest.h>
