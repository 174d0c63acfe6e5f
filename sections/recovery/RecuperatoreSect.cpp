#include "sections/recovery/RecuperatoreSect.h"

CRecuperatoreSect::CRecuperatoreSect() = default;
