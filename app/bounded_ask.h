#pragma once
// A question to a server that may accept a connection and then never
// answer: the client libraries wait for its reply without end, so the
// question is asked in a child process that is ended when time is up.
#include <functional>

enum class Reply {
    Yes,
    No,
    Silent,  // no answer within the time given
};

// Runs fnAsk in a child process and waits at most nSeconds for it. Asks in
// this process when no child can be made.
Reply AskWithin(int nSeconds, const std::function<bool()>& fnAsk);
