// Result reports, special reports and aggregate reports.
