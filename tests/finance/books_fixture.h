#pragma once
// A fresh world for the money rules, and a frontend that records what the
// rules asked the screens to show and answers their questions from a script.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "world/frontend.h"
#include "core/new_game.h"
#include "world/world.h"
#include "finance/accounts.h"

namespace vx::books {

// A new game with every airline switched off and no landing rights anywhere,
// so that each test adds exactly what it needs.
inline std::unique_ptr<World> fresh_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    w->player_type = {0, 0, 0, 0};
    // The sites hold one right per airline, so clearing them means site value and rent count only
    // what a test grants.
    for (site_struc& s : w->site) s.rights.fill(0);
    return w;
}

struct BooksFrontend : Frontend {
    // Scripted answers.
    std::deque<int32_t> quantities;
    // The same answer serves each share deal until a test changes it, so a deal is declined by
    // default.
    bool answer_yes = false;

    // What was shown.
    std::vector<ProfitLossFigures> reports;
    std::vector<int> report_airlines;
    struct Message {
        std::string first, second;
        int logo;
    };
    std::vector<Message> messages;
    struct EmptyAccount {
        int airline;
        std::vector<std::string> lines;
        bool calls_in;
    };
    std::vector<EmptyAccount> empty_accounts;
    int empty_account_endings = 0;
    std::vector<int32_t> quantity_maxima;
    struct Deal {
        int32_t quantity, cost, bank;
        std::string warning;
    };
    std::vector<Deal> deals;
    std::vector<std::pair<std::string, int>> sales;
    std::vector<std::pair<int, std::string>> takeovers;
    std::vector<std::pair<int, std::vector<int>>> wise_investors;
    std::vector<int> new_sites;

    void show_profit_loss(World&, int airline, const ProfitLossFigures& f) override
    {
        reports.push_back(f);
        report_airlines.push_back(airline);
    }
    void show_message_bank(World&, const char* line1, const char* line2, int logo) override
    {
        // The second line may be null, and a std::string must not be built from null, so it is
        // stored as empty text.
        messages.push_back({line1, line2 ? line2 : "", logo});
    }
    void show_empty_account(World&, int airline, const char* const* lines, int count, bool calls_in) override
    {
        // The lines are copied into strings, so a test can compare them after the caller's array
        // has gone.
        empty_accounts.push_back({airline, std::vector<std::string>(lines, lines + count), calls_in});
    }
    void end_empty_account(World&, int) override { ++empty_account_endings; }
    int32_t obtain_quantity(World&, int32_t max_amount) override
    {
        quantity_maxima.push_back(max_amount);
        // An exhausted script answers 0 instead of reading an empty queue, and the maximum offered
        // has been recorded by then.
        if (quantities.empty()) return 0;
        const int32_t q = quantities.front();
        quantities.pop_front();
        return q;
    }
    bool confirm_share_deal(World&, int32_t quantity, int32_t cost, int32_t bank, const char* warning) override
    {
        deals.push_back({quantity, cost, bank, warning ? warning : ""});
        return answer_yes;
    }
    void show_share_sale(World&, const char* text, int buyer) override { sales.emplace_back(text, buyer); }
    void show_takeover(World&, int company, const char* headline) override
    {
        takeovers.emplace_back(company, headline);
    }
    void show_wise_investors(World&, int airline, const int* investors, int count) override
    {
        wise_investors.emplace_back(airline, std::vector<int>(investors, investors + count));
    }
    void show_new_site(World&, int siteno) override { new_sites.push_back(siteno); }
};

}  // namespace vx::books
