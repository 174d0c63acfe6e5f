#pragma once

// A section's option set to a value of its catalogue as the form's grid
// applies a row: the record takes the value's price code, time, number and
// first figure. An option the section does not hold is left alone.

#include "model/BaseSect.h"

inline void ChooseOptionValue(CBaseSect &s, int accessoryId, int valueId)
{
    const auto record = s.m_mapAccessori.find(accessoryId);
    if (record == s.m_mapAccessori.end())
        return;
    const CValAccessorioInfo value = s.m_mapValAccessori.value(valueId);
    record->m_nIdValAccessorio = valueId;
    record->m_strCodPrezzo = value.m_strCodPrezzo;
    record->m_strTempo = value.m_strTempo;
    record->m_nValueNumber = value.m_nValueNumber;
    record->m_dVal1 = value.m_dVal1;
}
