#pragma once
// How many aircraft share a route: the crowding term of a leg's load factor.
#include "world/world.h"

namespace vx {

// The number of owned aircraft whose `route` equals `route` (0 counts the
// aircraft without a route). Answered from the counts while they are valid,
// otherwise by a scan of the aircraft slots; both give the same number.
int count_users_of(const World& w, int route);
inline int route_users(World& w, int route)
{
    if (w.route_users.valid && route >= 0 && route <= kRouteSlots) return w.route_users.n[route];
    return count_users_of(w, route);
}

// Counts every route's users once; the counts stay valid until forget_route_users.
void count_route_users(World& w);
void forget_route_users(World& w);

// Keeps valid counts in step when an owned aircraft changes from route `from` to `to`.
void move_route_user(World& w, int from, int to);

// Holds the counts for a stretch of code that prices many legs (projections)
// without changing any aircraft's route or owner in between.
class RouteUsersScope {
public:
    explicit RouteUsersScope(World& w) : w_(w), owner_(!w.route_users.valid)
    {
        if (owner_) count_route_users(w_);
    }
    ~RouteUsersScope()
    {
        if (owner_) forget_route_users(w_);
    }
    RouteUsersScope(const RouteUsersScope&) = delete;
    RouteUsersScope& operator=(const RouteUsersScope&) = delete;

private:
    World& w_;
    bool owner_;
};

}  // namespace vx
