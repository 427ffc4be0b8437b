// Works the checkstand as a player does, only by reading the screen and tapping. Whatever cannot be done throws.
#pragma once

#include "checkout/Cents.h"
#include "harness/Harness.h"

namespace market::Cashier {

// From the shop floor. The offer to settle a long queue at once is declined.
void OpenCheckstand(Harness& game);
void CloseCheckstand(Harness& game);

// As the display says; the customer at the counter counts.
int QueueLength(const Harness& game);
Cents Bill(const Harness& game);
// The goods on the counter that are still to be scanned.
std::vector<Seen> Goods();

// Waits for the customer's goods and scans them all. Answers the bill.
Cents ScanBasket(Harness& game);
// Taps what the customer holds out, and waits until a keypad or till, if one opens, can be used.
void TakePayment(Harness& game);
// Digits and points, on the card keypad.
void TypeAmount(Harness& game, std::string_view amount);
// With the fewest pieces, from the open till.
void PickChange(Harness& game, Cents change);
// Gives the right answer on the open keypad or till, if there is one.
void ConfirmPayment(Harness& game);

// All of the above, until the customer turns to go. Answers the bill.
Cents ServeCustomer(Harness& game);
// Until the queue is empty. Answers the sum of the bills.
Cents ServeQueue(Harness& game);

}  // namespace market::Cashier
