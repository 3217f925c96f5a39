// Tests of the reservation and reception screens.
