#pragma once

// A loaded heat recovery takes its stored choice again (the selection's
// figures are not all kept in its rows): the plate the exchanger its code
// names, the rotary the wheel of its stored result index.

class CRecuperatoreSect;

void RestoreStoredRecovery(CRecuperatoreSect &recovery);
