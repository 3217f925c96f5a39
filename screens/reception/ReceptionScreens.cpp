// Reservation and reception screens, payments, calendar and status lists.
