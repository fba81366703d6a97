#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <vector>

/// One banned address.
struct BanList {
    QString ip;
};

/// The banned-address reply, once wrapped as an object.
struct BannedIPList {
    std::vector<::BanList> BanList;

    /// None unless "BanList" is an array; entries that are no objects are left out, and keys besides "ip" ignored.
    static std::optional<BannedIPList> From(const Json& wrapped)
    {
        const Json& entries = Member(wrapped, "BanList");
        if (!entries.is_array())
            return std::nullopt;
        BannedIPList list;
        for (const Json& entry : entries) {
            if (entry.is_object())
                list.BanList.push_back({TextOf(entry, "ip")});
        }
        return list;
    }
};
