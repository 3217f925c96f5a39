// Risk-appraisal, outpatient, request, estimate, questionnaire and judgement records.
