// Help-menu tools: boards, schedules, guidance texts and data conversion.
