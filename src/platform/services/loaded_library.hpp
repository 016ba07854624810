#pragma once

namespace platform {

/// A shared library that the program opens only once it needs it, and keeps open from then on. Its
/// symbols are its own: later libraries do not search them.
class LoadedLibrary {
public:
    /// Says on standard error why, when it cannot be opened.
    explicit LoadedLibrary(const char* name);

    bool loaded() const { return handle_ != nullptr; }

    /// Sets `function` to the library's function `name`; returns whether there is one.
    template <class Function>
    bool find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;

    void* handle_;
};

}  // namespace platform
