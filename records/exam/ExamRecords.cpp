// Examination item, detail, charge and cancer-screening result records.
