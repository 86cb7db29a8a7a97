#pragma once

class AppViewModel;

// Whether the application may end now. It may not while a firmware update runs, nor
// while a lens is connected outside safe mode; then the user is told why, unless a message is
// already showing or this check's own message is still on its way, so a refused quit shows at
// most one message.
class QuitCheck
{
public:
    explicit QuitCheck(AppViewModel &vm);

    bool canTerminate();

private:
    void tell(const char *key);

    AppViewModel &vm;
    bool messageAsked = false; // GUI thread only
};
