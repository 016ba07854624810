#pragma once

#include <memory>
#include <utility>

namespace engine {

/// What tweens, timers, listeners and requests belong to: when it ends, they end with it.
class Lifetime {
public:
    /// Tells whether a lifetime is still going, and may outlive it.
    class Token {
    public:
        Token() = default;
        bool alive() const { return flag_ && *flag_; }

    private:
        friend class Lifetime;
        explicit Token(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
        std::shared_ptr<const bool> flag_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    bool alive() const { return !ended_; }

    Token token() const {
        if (!flag_) flag_ = std::make_shared<bool>(!ended_);
        return Token(flag_);
    }

    /// Wraps a callback so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [token = token(), callback = std::move(callback)](auto&&... args) mutable {
            if (token.alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void end() {
        ended_ = true;
        if (flag_) *flag_ = false;
    }

private:
    // Made on demand: most nodes are never referred to.
    mutable std::shared_ptr<bool> flag_;
    bool ended_ = false;
};

/// Refers to a node (or any other Lifetime) that may go away, and is empty from then on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), token_(target.token()) {}

    T* get() const { return token_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return token_.alive(); }

    bool is(const T& other) const { return get() == &other; }
    void reset() { *this = {}; }

private:
    T* target_ = nullptr;
    Lifetime::Token token_;
};

}  // namespace engine
