#pragma once

class TPlayer;
class TTeam;

// The squad window's purchase: a club buys a player of a computer club at
// the seller's asking price, paid at once. The player stays listed in the
// seller's squad until the end of the match day (CompleteTransfers), but the
// seller's counters no longer count him and he plays for neither club.

// The buyer may buy him now: the seller asks a price for him (AskingPrice),
// the buyer's cash is above it, and the buyer's MayBuy agrees.
bool MayBuyDirectly(const TTeam& seller, const TPlayer& player, const TTeam& buyer);
// Buys him when MayBuyDirectly agrees; answers whether he was bought.
bool BuyDirectly(TTeam& seller, TPlayer& player, TTeam& buyer);
