#pragma once

#include <memory>

/// Base of an interface to the machine, of which the program installs one implementation as it starts.
template <class Interface>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Interface& Current() { return *installed; }

    template <class Implementation>
    static Implementation& Install(std::unique_ptr<Implementation> implementation)
    {
        Implementation& result = *implementation;
        installed = std::move(implementation);
        return result;
    }

private:
    static inline std::unique_ptr<Interface> installed;
};
