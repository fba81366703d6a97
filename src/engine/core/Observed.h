#pragma once

#include <functional>
#include <utility>

/// A value that reports each change. It reads and is assigned like a plain `T`; `->` reaches its const members.
template <class T>
class Observed {
public:
    Observed(T initial, std::function<void()> changed) : value(std::move(initial)), changed(std::move(changed)) { }
    Observed(const Observed&) = delete;

    Observed& operator=(const Observed& other) { return *this = other.value; }
    Observed& operator=(const T& next)
    {
        if (value != next) {
            value = next;
            changed();
        }
        return *this;
    }

    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

private:
    T value;
    std::function<void()> changed;
};
