#pragma once

// The member table of IPiastre (dispid order, get before put) and the
// late-bound calls that IDispatch::Invoke makes through it.

#include "Norbato/Norbato.h"

#include <cstddef>

namespace norbato {

struct MemberEntry {
    abi::DISPID dispid;
    const char *name;
    abi::WORD invkind; // INVOKE_FUNC, INVOKE_PROPERTYGET, INVOKE_PROPERTYPUT
    abi::HRESULT (*invoke)(abi::IPiastre *self, abi::DISPPARAMS *params, abi::VARIANT *result, abi::UINT *argErr);
    const char *help;
    abi::UINT cParams;
    abi::VARTYPE params[abi::NORBATO_MAX_PARAMS];
};

const MemberEntry *MemberTable();
std::size_t MemberCount();
// The entry of a dispid for the flags of an Invoke (null: none).
const MemberEntry *FindMember(abi::DISPID dispid, abi::WORD flags);
// Dispid of a member name, matched without regard to case; DISPID_UNKNOWN if none.
abi::DISPID FindDispid(const char *name);
abi::ITypeInfo *PiastreTypeInfo();

} // namespace norbato
