// Field-database exchange, hospital-system link screens and daily closing.
